#include "clock/StatusLine.h"

#include "toolkit/Geometry.h"

namespace {

constexpr UINT Format = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr int LineHeight = 15;  // of the box, the part that is centred on the display strip

// Some regions' words for AM and PM are too long for the line at the usual size.
UniqueFont FontThatFits(const Canvas& canvas, const std::wstring& text) {
    constexpr double OnePixel = 0.75;
    constexpr double Smallest = 5.25;
    for (Font font;; font.points -= OnePixel) {
        UniqueFont created = font.Create();
        const Selection selection{canvas.Dc(), created.get()};
        if (font.points <= Smallest ||
            Measure(canvas.Dc(), text, Format).cx <= Width(canvas.Bounds())) {
            return created;
        }
    }
}

}  // namespace

void StatusLine::Show(const std::wstring& text, const Picture& skin) {
    const Canvas& canvas = box_.Surface();
    const RECT place = ToPixels(box_.Place());
    skin.Draw(canvas.Dc(), {-place.left, -place.top});

    const UniqueFont font = FontThatFits(canvas, text);
    const Selection selection{canvas.Dc(), font.get()};
    Write(canvas.Dc(), text, {0, 0, Width(place), LineHeight}, colour_, Format);

    SetWindowTextW(box_.Handle(), text.c_str());  // for screen readers
    box_.Refresh();
}
