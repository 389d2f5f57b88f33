/*
 * Builds the form's regular font and the bold faces from one family list, tried in order,
 * differing only in height and weight.
 */
#include "fonts.h"

namespace quendrix {

QStringList fontFamilies()
{
    return {"MS Sans Serif", "Liberation Sans", "Arial", "Helvetica", "Nimbus Sans", "sans-serif"};
}

namespace {

QFont sansFont(int pixelHeight, bool bold)
{
    QFont font;
    font.setFamilies(fontFamilies());
    font.setStyleHint(QFont::SansSerif);
    // Pixels, not points: the height does not follow the screen's DPI.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace

QFont formFont()
{
    return sansFont(11, false);
}

QFont faceFont(Face face)
{
    switch (face) {
    case Face::F32:
        return sansFont(32, true);
    case Face::F16:
        return sansFont(16, true);
    case Face::F13:
        return sansFont(13, true);
    case Face::F11:
    case Face::Inherit:
        break;
    }
    // Inherit ends here too, bold, unlike formFont() at the same 11 pixels.
    return sansFont(11, true);
}

} // namespace quendrix
