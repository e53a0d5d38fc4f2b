# Locks and keypads. Success rises and rings; failure is low and dull.

# Something locked, rattled in vain.
se_lock01() {
  softer 2
  at 0 -3 latch 760
  at 0 -3 wood 190
  at 0.06 -9 latch 980
  at 0.16 -2 latch 700
  at 0.16 0 wood 170
  at 0.23 -11 latch 900
}

# A wrong code: the button goes down and the lock shakes its head.
se_button01() {
  softer 2
  at 0 -3 plastic 700
  at 0.02 -4 beep 0.09 208
  at 0.15 -4 beep 0.19 165
}

# The wards turn and the bolt springs back.
se_unlock01() {
  at 0 -7 latch 1900
  at 0.02 -17 scrape 0.12 2000 7000 70
  at 0.12 0 latch 1250
  at 0.12 -4 wood 280
  at 0.2 -1 notes glockenspiel 0.9 "g2 c'10"
}

# An electric lock accepts, and its solenoid pulls.
se_unlock02() {
  at 0 -7 beep 0.07 1047
  at 0.08 -7 beep 0.07 1319
  at 0.16 -7 beep 0.18 1568
  at 0.38 0 latch 850
  at 0.38 -3 thud 170
}

se_input_key() {
  softer 4
  at 0 0 plastic 1100
  at 0.005 -4 beep 0.07 1175
}

se_input_clear() {
  softer 3
  at 0 0 plastic 900
  at 0.005 -3 beep 0.08 440
  at 0.1 -3 beep 0.18 311
}
