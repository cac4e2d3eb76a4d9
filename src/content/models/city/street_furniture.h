#pragma once

#include "content/models/city/structure.h"

/// What stands along a kerb, facing the road.
namespace vorrel::models {

Structure StreetLamp();
Structure TrafficLight();
Structure StopSign();
Structure CrossingSign();
Structure Bench();
Structure Bin();
Structure Hydrant();
Structure Mailbox();
Structure Bollard();
Structure PhoneBox();
Structure PosterColumn();

/// A shelter under a sign such as "BUS".
Structure Shelter(std::string_view sign, const Color& color);

/// A board on two posts.
Structure Signboard(std::string_view text, const Color& color);

} // namespace vorrel::models
