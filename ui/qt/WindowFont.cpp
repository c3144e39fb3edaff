#include "ui/qt/WindowFont.h"

#include <QStringList>

#include "ui/common/WindowLayout.h"

namespace kelvaro::ui {

namespace {

QFont GothicFont(const QStringList& families) {
    QFont font;
    // The first family installed wins; the rest keep every Japanese text
    // showing when it is missing.
    font.setFamilies(families);
    font.setPixelSize(layout::kFontPixels);
    return font;
}

}  // namespace

QFont WindowFont() {
    return GothicFont({"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "Noto Sans JP"});
}

QFont FixedPitchFont() {
    QFont font = GothicFont({"IPAGothic", "Noto Sans Mono CJK JP", "IPAPGothic"});
    font.setFixedPitch(true);
    return font;
}

}  // namespace kelvaro::ui
