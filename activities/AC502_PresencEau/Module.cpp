// The module file "AC502_PresencEau".
#include "activities/AC502_PresencEau/PresencEau.h"

LAB_ACTIVITE(ac502::AC502_PresencEau)
