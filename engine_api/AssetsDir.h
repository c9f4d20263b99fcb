#pragma once
// Where the game's content files live, one setting per process, made before the game runs.
//
// Unless the command line names a folder (--assets DIR), the content is looked for beside the
// executable, as an install lays it out (<prefix>/bin/kerbwatch with <prefix>/share/kerbwatch/),
// and only then in the source tree the binary was built from. So an installed or packaged game
// starts from any folder, and a build run from its build tree keeps reading the tree's assets.
#include <string>

namespace kw {

const std::string& AssetsDir();
void SetAssetsDir(std::string dir);

}  // namespace kw
