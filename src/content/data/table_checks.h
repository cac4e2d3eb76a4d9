#pragma once

#include "engine/storage/data_node.h"

namespace vorrel::data {

/// A number that has to be more than 0, as a speed, a length or a time does.
inline float Positive(const DataNode& field)
{
    const float value = field.AsFloat();
    if (!(value > 0.0f))
        field.Reject("must be more than 0");
    return value;
}

} // namespace vorrel::data
