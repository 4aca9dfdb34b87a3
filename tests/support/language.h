// A language file whose texts name their own keys, so that tests see which text is shown.
#pragma once

#include <string>

#include "text/message.h"
#include "text/sprachen.h"

namespace velk::test {

// The path of the file, which the first call writes. The text under the key 2.43.1 is "2.43.1";
// only the names offered for new objects are valid names: "table", "newfield" and "newindex".
const std::string& KeyLanguageFile();

std::string KeyText(Section section, int group, int entry);
std::string KeyText(Message message, int entry);

}  // namespace velk::test
