# Paper, tools and toys.

se_balloon() {
  at 0 0 burst 0.45 200 7000
  at 0 -3 thud 320
  at 0.03 -17 scrape 0.16 700 3500 60
}

se_bell01() {
  at 0 0 bell 3 1568
  at 0 -12 latch 2600
}

# A few leaves fall over, and the cover after them.
se_book01() {
  at 0 -7 scrape 0.22 900 5500 32
  at 0.18 0 burst 0.25 150 1500
  at 0.18 -3 thud 190
}

se_paper01() {
  softer 3
  at 0 -3 scrape 0.2 1200 7000 45
  scatter 8 0.01 0.28 -2 burst 0.05 1800 7000
  at 0.16 0 swish 0.2 600 4500
}

# The edge of a coin, to and fro over a card.
se_scratch() {
  softer 3
  every 0.2 0 0.6 0 scrape 0.11 2200 7500 140
  every 0.2 0.1 0.6 -3 scrape 0.1 1400 5000 110
}

# A pencil touches down, makes a few strokes and underlines them.
se_write() {
  softer 4
  at 0 -4 plastic 1300
  at 0.01 -2 scrape 0.17 1300 4200 85
  scatter 5 0.2 0.66 0 scrape 0.09 1600 4800 85
  at 0.76 -1 scrape 0.27 1200 4200 70
}

# Two pulls of the trigger.
se_spray01() {
  softer 3
  every 0.36 0 0.36 -6 plastic 900
  every 0.36 0.02 0.38 0 noise 0.3 3500 10000 fade t 0.015 -0 0.26
}

# A rubber blade squeaks across wet glass and back.
se_wipe01() {
  softer 3
  every 0.38 0 0.38 -6 swish 0.36 700 4000
  at 0.05 0 creak 0.26 620 980 1400
  at 0.43 -2 creak 0.26 900 600 1300
}
