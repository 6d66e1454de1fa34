#ifndef TFONTS_H
#define TFONTS_H

// The font families the screens ask for, and the free families of the
// unit's font folder that draw them.  The screens keep asking for the names
// below; the substitution table maps each to the font the unit carries.
namespace TFonts {

// Families by script: Latin, Korean, Chinese and Japanese.
extern const char Latin[];
extern const char Korean[];
extern const char Chinese[];
extern const char Japanese[];

// Hands the four fonts of the resource tree (":/tahomabd.ttf",
// ":/H2GTRE.TTF", ":/simhei.ttf", ":/mspgothic.ttf") to the font database.
// A font the resource tree does not hold is skipped without a message;
// returns how many were added.  Needs the GUI application.
int addResourceFonts();

// Maps each family above to the free family that stands in for it.
// Calling it again changes nothing.
void substituteFamilies();

}

#endif
