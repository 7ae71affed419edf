/*
 * Registers the line breaker, adding no fields or messages of its own.
 */
#include "ads/GamesPromo_setupLineBreak.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(GamesPromo_setupLineBreak) {}
