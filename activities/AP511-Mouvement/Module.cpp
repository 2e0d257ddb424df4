// The module file "AP511-Mouvement".
#include "activities/AP511-Mouvement/Mouvement.h"

LAB_ACTIVITE(ap511::AP511_Mouvement)
