// Shared between the two halves of the console core; not for the program.
#pragma once

namespace con {

// Rings the backend's bell.
void ring_bell();

}  // namespace con
