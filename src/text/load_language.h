// Taking a language file into use, with the user's help when it is missing.
#pragma once

#include <windows.h>

#include <string>

#include "text/sprachen.h"

namespace velk {

// Asks the user for the file until its path can be read, or is sprachen::kNoFile after Cancel.
void LocateFile(sprachen& language);

// Locates the file and relabels the menu's first popup. Gives the base name of new tables.
std::string LoadLanguage(sprachen& language, HMENU menu);

}  // namespace velk
