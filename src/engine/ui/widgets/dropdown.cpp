/*
 * Keeps the index and its caption in step; Choose also folds the list and reports only a real
 * change.
 */
#include "engine/ui/widgets/dropdown.h"

namespace vorrel {

void Dropdown::SetValue(int index)
{
    if (index < 0 || index >= int(options.size()))
        return;
    value = index;
    caption->text = options[index];
}

void Dropdown::Choose(int index)
{
    const int before = value;
    SetValue(index);
    Close();
    if (value != before)
        changed(value);
}

} // namespace vorrel
