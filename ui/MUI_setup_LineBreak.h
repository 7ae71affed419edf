// The UI kit's line breaking of texts; translation tells it whether line breaks are kept as written.
#pragma once

class MUI_setup_LineBreak {
public:
    /// Set for languages written without blanks between words ("ZH", "KO").
    static inline bool dontRemoveLineBreaks = false;
};
