/*
 * Hands the ControleurSensCourant class to the LAB_MODULE macro, nothing more.
 */
#include "activities/AP503-SensCourant/ControleurSensCourant.h"

LAB_MODULE(ControleurSensCourant)
