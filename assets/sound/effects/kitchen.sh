# Food and drink.

# A slice of lemon drops into the tea.
se_water01() {
  at 0 -9 burst 0.25 1200 6000
  at 0.005 0 bubble 520
  scatter 4 0.1 0.42 -8 bubble 1100
}

# Juice glugs out of the bottle.
se_drink01() {
  at 0 -13 scrape 1.25 900 4500 17
  at 0 -1 bubble 240
  at 0.19 0 bubble 270
  at 0.37 0 bubble 300
  at 0.54 -1 bubble 340
  at 0.7 -2 bubble 385
  at 0.85 -4 bubble 440
  scatter 20 0.05 1.15 -11 bubble 1000
}

# The cap cracks, pops and lets out the fizz.
se_juice_open() {
  at 0 -4 latch 2100
  at 0.05 0 bubble 380
  at 0.05 -3 burst 1.1 3000 9000
  scatter 14 0.15 0.8 -17 burst 0.02 4000 9000
}

# The crepe is lifted off the hot plate and laid down.
se_cooking_move() {
  softer 1
  at 0 -6 metal 0.2 1400
  at 0 -7 scrape 0.55 3000 9000 47
  scatter 10 0.02 0.45 -9 burst 0.02 2500 8000
  at 0.25 -7 swish 0.3 400 2000
  at 0.52 0 burst 0.2 200 1800
  at 0.52 -4 thud 230
}

# Cream splutters out of the nozzle.
se_cooking_whip() {
  softer 2
  at 0 -8 plastic 1000
  at 0 0 scrape 0.75 900 5500 38
  at 0.05 -8 scrape 0.65 250 900 23
  at 0.66 -7 bubble 600
}

# A squeezed bottle, and thick sauce.
se_cooking_sauce() {
  softer 1
  at 0 -5 creak 0.3 70 32 480
  at 0 -9 scrape 0.6 400 2000 21
  scatter 8 0.1 0.62 0 bubble 260
}

# The wrapper is folded and the counter bell rung.
se_cooking_finish() {
  at 0 -7 scrape 0.2 1200 6000 40
  at 0.15 0 notes celesta 1.3 "ac'f' z [a'f']12"
  at 0.4 -4 bell 2 2794
}
