#!/usr/bin/env python3
"""The link of each worked terrain example as the tests type it: 30 dBm into
30 dB antennas over 2 dB lines at both ends, and the RX sensitivity that
leaves the example's fade margin F (the free-space loss of the main screen,
20 log f + 96.6 + 20 log d, f in GHz, d in miles). Example 1 is the analysis
page's own link (22.6 dB antennas, 3 dB lines, 1 W, -78 dBm), whose margin
the terrain reference gives as 25.0249 dB.

    python3 tests/reference/study_links.py
"""
import math

EXAMPLES = [  # name, f GHz, L mi, F dB
    ("example 2", 6.9, 22, 35),
    ("example 3", 11.2, 15, 30),
    ("example 4", 0.95, 30, 25),
    ("example 5", 11.2, 12, 40),
]

for name, f, d, margin in EXAMPLES:
    loss = 20 * math.log10(f) + 96.6 + 20 * math.log10(d)
    received = 30 + 30 + 30 - 2 - 2 - loss
    print(f"{name}: loss {loss:.4f} dB, received {received:.4f} dBm, "
          f"sensitivity for {margin} dB: {received - margin:.3f} dBm")
loss = 20 * math.log10(0.95) + 96.6 + 20 * math.log10(20)
print(f"example 1: loss {loss:.4f} dB, margin {22.6 * 2 - 6 + 30 - loss + 78:.4f} dB")
