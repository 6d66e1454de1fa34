#include "tfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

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

// Family asked for -> families of the font files in the unit's font folder
// (DejaVuSans*.ttf, Loma*.ttf, NanumGothic.ttf, wqy-microhei.ttc,
// ipagp.ttf), in the order they are tried for a character.  The unit's
// folder also holds tahoma*.ttf, a Tahoma look-alike of Tahoma's widths:
// where it is, it draws the Latin family itself (Latin, Cyrillic, Greek,
// Arabic letters) and the families below serve as fallbacks for the
// letters it lacks: DejaVu Sans the Hebrew and Vietnamese ones, Loma the
// Thai ones.  Without it they draw the whole family.
const struct {
    const char *asked;
    const char *unit[2];
} s_substitutes[] = {
    {Latin, {"DejaVu Sans", "Loma"}},
    {Korean, {"NanumGothic", nullptr}},
    {Chinese, {"WenQuanYi Micro Hei", nullptr}},
    {Japanese, {"IPAPGothic", nullptr}},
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
    for (const auto &s : s_substitutes) {
        QStringList families;
        for (const char *unit : s.unit) {
            if (unit)
                families << QLatin1String(unit);
        }
        // Replaces what an earlier call set, so a second call changes nothing.
        QFont::removeSubstitutions(QLatin1String(s.asked));
        QFont::insertSubstitutions(QLatin1String(s.asked), families);
    }
}

} // namespace TFonts
