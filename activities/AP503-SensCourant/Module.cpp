/*
 * Hands the ap503::AP503_SensCourant class to the LAB_ACTIVITE macro, nothing more.
 */
#include "activities/AP503-SensCourant/SensCourant.h"

LAB_ACTIVITE(ap503::AP503_SensCourant)
