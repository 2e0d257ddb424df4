#include <memory>
#include "activities/AP407_LoisU/LoisU.h"
#include "platform/Scope.h"

using namespace lab;

namespace ap407 {

namespace {
template <class B>
BehaviourFactory fabrique()
{
    return [](Prop& p) -> std::unique_ptr<Behaviour> { return std::make_unique<B>(p); };
}
}

void definirClasses(Scope& scope) { scope.defineClass(QStringLiteral("schemaVoltmetre"), fabrique<SchemaVoltmetre>()); }

}
