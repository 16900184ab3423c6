// The analysis page: availability, rain fade and clearance at three K
// factors, over the saved main screen.
#pragma once

// Shows the page and runs its keys until Esc, then gives the main screen
// back exactly as it was.
void analysis();
