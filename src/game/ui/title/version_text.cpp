/*
 * Fills the object's Text once with the version compiled in as VORREL_VERSION; a build without
 * that macro stops.
 */
#include "game/ui/title/version_text.h"

#include "engine/base/log.h"
#include "engine/ui/text.h"

#ifndef VORREL_VERSION
#error "The build gives this file the game's version"
#endif

namespace vorrel {

void VersionText::OnFirstFrame()
{
    if (Text* text = Object().Get<Text>())
        text->text = std::string("version : ") + VORREL_VERSION;
}

} // namespace vorrel
