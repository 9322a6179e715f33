/*
 * Passes log text on to SDL, or searches the text that a capturing log has kept.
 */
#include "platform/log.h"

#include <SDL_log.h>

#include <algorithm>

namespace wr {

void SdlLog::Line(std::string_view text) {
    // A view need not end in a zero byte, so its length goes along as the precision.
    SDL_Log("%.*s", static_cast<int>(text.size()), text.data());
}

void SdlLog::Warning(std::string_view text) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%.*s", static_cast<int>(text.size()), text.data());
}

bool CapturingLog::Contains(std::string_view text) const {
    // Only a whole line matches, not a part of one.
    return std::find(lines.begin(), lines.end(), text) != lines.end() ||
           std::find(warnings.begin(), warnings.end(), text) != warnings.end();
}

}  // namespace wr
