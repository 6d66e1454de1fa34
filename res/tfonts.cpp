#include "tfonts.h"

#include <QFont>
#include <QFontDatabase>

namespace TFonts {

const char Latin[] = "Tahoma";
const char Korean[] = "Dotum";
const char Chinese[] = "SimHei";
const char Japanese[] = "Meiryo UI";

namespace {

const char *const s_resourceFonts[] = {
    ":/tahomabd.ttf",
    ":/H2GTRE.TTF",
    ":/simhei.ttf",
    ":/mspgothic.ttf",
};

// Family asked for -> family of the font file in the unit's font folder
// (DejaVuSans*.ttf, NanumGothic.ttf, wqy-microhei.ttc, ipagp.ttf).
const struct {
    const char *asked;
    const char *unit;
} s_substitutes[] = {
    {Latin, "DejaVu Sans"},
    {Korean, "NanumGothic"},
    {Chinese, "WenQuanYi Micro Hei"},
    {Japanese, "IPAPGothic"},
};

} // namespace

int addResourceFonts()
{
    int added = 0;
    for (const char *path : s_resourceFonts) {
        if (QFontDatabase::addApplicationFont(QLatin1String(path)) >= 0)
            ++added;
    }
    return added;
}

void substituteFamilies()
{
    for (const auto &s : s_substitutes)
        QFont::insertSubstitution(QLatin1String(s.asked), QLatin1String(s.unit));
}

} // namespace TFonts
