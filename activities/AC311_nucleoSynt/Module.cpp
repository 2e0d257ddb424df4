// The module file "AC311_nucleoSynt".
#include "activities/AC311_nucleoSynt/AC311_nucleoSynt.h"

LAB_ACTIVITE(ac311::AC311_nucleoSynt)
