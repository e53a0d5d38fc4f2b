# Doors, lids and whatever else opens and shuts.

# The way out: latch, hinge and the bell over the shop door. The ending music comes in 0.7 s after it starts.
se_door_open() {
  at 0 -2 latch 1100
  at 0.09 -1 wood 240
  at 0.14 -5 creak 0.8 45 130 620
  at 0.2 -17 swish 1.2 150 1200
  at 0.28 -5 bell 1.8 2093
  at 0.41 -8 bell 1.8 2637
  at 0.55 -11 bell 2.2 2093
}

se_door_close() {
  at 0 -14 swish 0.16 150 1000
  at 0.11 0 wood 135
  at 0.11 -2 thud 110
  at 0.11 -6 burst 0.35 150 1600
  at 0.17 -7 latch 1200
}

# A door inside the shop.
se_door01() {
  at 0 -4 latch 1400
  at 0.08 0 latch 820
  at 0.08 -3 wood 210
  at 0.15 -4 creak 0.55 110 60 780
}

se_auto_door() {
  softer 2
  at 0 -4 latch 600
  at 0 -5 burst 0.6 2500 7000
  at 0.04 -7 motor 1.05 130 190 9
  at 0.04 -2 swish 1.1 300 2200
  at 1.05 -4 thud 150
}

# The seal lets go, the bottles shiver and the compressor hums.
se_fridge_open() {
  at 0 -3 burst 0.2 300 2500
  at 0.02 0 thud 210
  at 0.04 -12 swish 0.6 1200 5000
  scatter 3 0.1 0.32 -12 metal 0.4 2300
  at 0.1 -22 motor 0.65 100 100 5
}

se_fridge_close() {
  at 0 -13 swish 0.12 200 1200
  at 0.08 0 thud 150
  at 0.08 -3 burst 0.3 120 900
  scatter 3 0.11 0.28 -16 metal 0.35 2500
}

# Steel slats rolling up.
se_shutter() {
  at 0 -3 metal 0.4 330
  at 0 -5 scrape 1.3 200 3000 19
  scatter 24 0.05 1.15 -4 metal 0.2 520
  at 1.2 0 metal 0.7 260
  at 1.2 -4 thud 130
}

# A wooden shelf on its runners.
se_slide01() {
  at 0 -9 wood 260
  at 0 -2 scrape 0.75 140 1300 34
  at 0.66 0 wood 180
}

# A lid or a cupboard door, opened or shut.
se_open01() {
  softer 1
  at 0 -4 latch 1300
  at 0.02 -13 creak 0.15 90 170 900
  at 0.15 0 wood 310
}

# Something light is moved, turned over or put down.
se_open02() {
  softer 2
  at 0 -3 swish 0.15 600 4000
  at 0.1 0 plastic 480
  at 0.1 -5 thud 260
}

# A part is fitted into its place.
se_object01() {
  at 0 -5 wood 520
  at 0.08 0 wood 390
  at 0.08 -4 latch 1700
}
