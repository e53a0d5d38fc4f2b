# The list screen, the panels and the item bar.

se_btn_click01() {
  softer 3
  at 0 -8 plastic 1500
  at 0 0 notes marimba 0.25 "g c'2"
}

se_btn_cancel() {
  softer 3
  at 0 -8 plastic 900
  at 0 0 notes marimba 0.3 "e G2"
}

se_start_new() {
  at 0 0 notes harp 1.3 "CEGceg c'8"
  at 0.37 -4 notes glockenspiel 1.1 "[gc']12"
}

se_start_load() {
  at 0 -10 swish 0.2 900 5000
  at 0 0 notes vibraphone 1.2 "G2 d2 [Bg]12"
}

# A trotting horse, wheels and harness bells, for as long as the carriage takes to leave and to come in again.
se_carriage() {
  at 0 -14 scrape 2.3 70 700 13
  every 0.36 0 1.45 0 wood 620
  every 0.36 0.13 1.6 -3 wood 470
  every 0.36 0.015 1.5 -9 burst 0.14 400 3500
  at 1.8 -7 wood 620
  at 1.93 -11 wood 470
  scatter 12 0.05 1.9 -16 bell 0.5 2900
}

# A breath of air, as long as the zoom.
se_zoom_in() {
  softer 7
  at 0 -4 swish 0.22 250 900
  at 0.06 0 swish 0.24 600 1800
  at 0.15 -6 swish 0.24 1400 3600
}

se_item_get() {
  at 0 -6 bubble 500
  at 0 0 notes celesta 0.9 "gbd' g'8"
  at 0.19 -9 notes glockenspiel 0.7 "[d'g']8"
}

se_item_view() {
  softer 3
  at 0 0 bubble 420
  at 0.05 -3 notes harp 0.45 "d a4"
}
