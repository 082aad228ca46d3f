// The About box.
#pragma once

#include <windows.h>

#include <map>

#include "toolkit/Dialog.h"

class frmAbout final : public Dialog {
public:
    frmAbout();

private:
    void Load() override;
    void Click(int id) override;
    Reply OnMessage(const Message& message) override;

    void OnPaint();
    Reply OnBlack(HDC dc, HWND control);

    // Filled by Load and read by OnBlack, which leaves the text colour alone for a handle not
    // found here.
    std::map<HWND, COLORREF> textColours_;
};
