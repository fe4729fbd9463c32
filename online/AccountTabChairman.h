#pragma once
// The chairman's tab of the account window: the first member of the top ten with photo
// and contact profile; a click copies an entry or opens an address.
#include "online/AccountTabParts.h"

namespace FAcc1 {

class ChairmanTab : public AccountTab {
public:
    ChairmanTab();
    void Shown() override { PaintChairmanTab(); }
    void PaintChairmanTab();
    void ImageN6MouseMove(int X, int Y);
    void ImageN6MouseUp(int X, int Y);
};

} // namespace FAcc1
