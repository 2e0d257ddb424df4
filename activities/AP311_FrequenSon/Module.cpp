// The module file "AP311_FrequenSon".
#include "activities/AP311_FrequenSon/FrequenSon.h"

LAB_ACTIVITE(ap311::AP311_FrequenSon)
