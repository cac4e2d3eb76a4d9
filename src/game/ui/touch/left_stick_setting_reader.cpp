/*
 * Copies the setting to the stick on every frame, so a change made during play needs no
 * notification.
 */
#include "game/ui/touch/left_stick_setting_reader.h"

#include "game/core/settings_manager.h"

namespace vorrel {

void LeftStickSettingReader::OnFrame()
{
    if (const Settings* settings = SettingsManager::VSettings(); settings && Control)
        Control->followsThumb = settings->StickFollow();
}

} // namespace vorrel
