// The help pager: four pages over the saved screen.
#pragma once

void help();
