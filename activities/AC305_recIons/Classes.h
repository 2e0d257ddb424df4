#pragma once
// The activity's prop classes: the stopper hand, the pipette hand and its
// inner hand, the precipitate and the summary panel.
namespace lab {
class Scope;
}

namespace ac305 {

class AC305_recIons;

void definirClasses(lab::Scope& scope, AC305_recIons& c);

}
