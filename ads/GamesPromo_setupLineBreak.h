// The kit's line breaker under the promotion texts' own name.
#pragma once
#include "ui/text/MUI_setup_LineBreak.h"

class GamesPromo_setupLineBreak : public MUI_setup_LineBreak {
    ZEL_COMPONENT(GamesPromo_setupLineBreak, MUI_setup_LineBreak)
};
