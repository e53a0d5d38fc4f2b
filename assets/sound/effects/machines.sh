# The shops' machines. Those that go with an animation last as long as their stretch of it, at 24 frames a second.

# The claw travels, stops and goes down: 58 frames.
se_crane01() {
  softer 3
  at 0 -2 latch 700
  at 0 -3 motor 1.3 150 165 14
  at 0 -13 scrape 1.3 500 3000 28
  at 1.27 -2 latch 560
  at 1.36 -4 motor 1 230 160 22
  every 0.11 1.4 2.2 -14 latch 1800
  at 2.28 -3 metal 0.2 900
}

# The claw shuts and rises: 29 frames.
se_crane02() {
  softer 3
  at 0 0 metal 0.3 1100
  at 0.06 -4 motor 1.02 165 270 22
  every 0.09 0.12 1 -14 latch 1800
  at 1.06 -1 latch 620
}

# Half a turn of the capsule machine, with capsules tumbling inside: 12 frames.
se_gacha() {
  every 0.075 0 0.38 -2 latch 950
  scatter 10 0.03 0.42 -4 plastic 700
  at 0.42 0 wood 330
}

# One turn of a geared crank.
se_handle01() {
  every 0.095 0 0.67 -3 latch 620
  every 0.095 0.03 0.7 -12 latch 1500
  at 0 -11 creak 0.75 35 55 420
  at 0.74 0 metal 0.22 380
}

# One pass of the print head, there and back, and the paper feed: 20 frames.
se_printer() {
  softer 3
  at 0 -4 plastic 600
  at 0 -4 motor 0.32 390 390 60
  at 0 -6 scrape 0.32 2000 6000 95
  at 0.33 -4 motor 0.28 490 490 60
  at 0.33 -6 scrape 0.28 2000 6000 95
  at 0.61 -3 motor 0.19 140 200 40
  at 0.74 -4 plastic 450
}

se_scan() {
  softer 4
  at 0 -6 plastic 1200
  at 0.02 0 beep 0.15 1976
}

# A sprung key of the till, down and up.
se_register_input() {
  softer 2
  at 0 0 plastic 620
  at 0 -6 metal 0.16 1500
  at 0.075 -8 plastic 1050
}

# The key turns and the till wakes.
se_register_start() {
  softer 1
  at 0 0 latch 1500
  at 0.06 -9 motor 0.45 90 330 30
  at 0.5 -8 beep 0.06 880
  at 0.6 -8 beep 0.16 1760
}

# The catch, the bell, and the drawer running out with its change.
se_register_open() {
  at 0 -2 latch 800
  at 0.09 0 bell 2.2 2350
  at 0.08 -8 scrape 0.32 300 3000 45
  at 0.36 -2 wood 220
  scatter 7 0.36 0.62 -9 metal 0.3 3300
}

# A coin goes through the slot, down the chute and on to the others.
se_coin01() {
  at 0 -3 metal 0.35 3100
  at 0.03 -17 scrape 0.25 3000 8000 55
  at 0.27 0 metal 0.6 2650
  at 0.27 -8 plastic 500
  at 0.37 -5 metal 0.5 2700
  at 0.44 -9 metal 0.5 2680
  at 0.48 -13 metal 0.5 2720
}
