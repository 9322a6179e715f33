#pragma once
#include <string>

namespace wr {

// The folder of pictures and sound clips: `assets` beside the executable, or the folder named by
// the environment variable WORDREEF_ASSET_DIR.
std::string AssetDir();

}  // namespace wr
