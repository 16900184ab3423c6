// Key parsing for the terminal backend lands here.
