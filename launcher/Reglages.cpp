/*
 * Supplies the two build settings as a Reglages value; the guards stop a build that lacks either
 * macro.
 */
#include "launcher/Reglages.h"

#ifndef LAB_TEACHER_PASSWORD_HASH
#error "LAB_TEACHER_PASSWORD_HASH is set by launcher/CMakeLists.txt"
#endif
#ifndef LAB_SITE_ADDRESS
#error "LAB_SITE_ADDRESS is set by launcher/CMakeLists.txt"
#endif

namespace lab::lanceur {

Reglages Reglages::compiles()
{
    return {QStringLiteral(LAB_TEACHER_PASSWORD_HASH), QStringLiteral(LAB_SITE_ADDRESS)};
}

}
