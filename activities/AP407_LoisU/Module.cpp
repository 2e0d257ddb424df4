/*
 * Names the voltage activity's class to the LAB_ACTIVITE macro, nothing more.
 */
#include "activities/AP407_LoisU/LoisU.h"

LAB_ACTIVITE(ap407::AP407_LoisU)
