# Wall time against text size, the typical text (word absent) and the worst
# case, for the program, the C reference and grep -qF: minimum (solid) and
# median (dashed) of each; then every run of the worst case at its largest
# size, where the two modes of the scan's time show.
# Set on the command line: typical, adversarial, runs (data files), n (the
# largest worst-case size) and out (PNG).
set terminal pngcairo size 1500,500 font ",11"
set output out
set multiplot layout 1,3
set key top left
set grid
set logscale y
set logscale x 2
set format x "%.0b %BB"
set ylabel "wall time (s), minimum and median"

set title "Typical text, word absent"
set xtics 4
set xlabel "text size"
plot typical using 1:2 with linespoints lc 1 title "szokereso", \
     typical using 1:3 with lines dt 2 lc 1 notitle, \
     typical using 1:4 with linespoints lc 2 title "C reference", \
     typical using 1:5 with lines dt 2 lc 2 notitle, \
     typical using 1:6 with linespoints lc 3 title "grep -qF", \
     typical using 1:7 with lines dt 2 lc 3 notitle, \
     NaN with lines dt 2 lc "black" title "median (dashed)"

set xtics 2
set title "Worst case: n 'a's, word of n/2 - 1 'a's and a 'b'"
set xlabel "text size n"
plot adversarial using 1:2 with linespoints lc 1 title "szokereso", \
     adversarial using 1:3 with lines dt 2 lc 1 notitle, \
     adversarial using 1:4 with linespoints lc 2 title "C reference", \
     adversarial using 1:5 with lines dt 2 lc 2 notitle, \
     adversarial using 1:6 with linespoints lc 3 title "grep -qF", \
     adversarial using 1:7 with lines dt 2 lc 3 notitle, \
     NaN with lines dt 2 lc "black" title "median (dashed)"

unset logscale
set format x "%g"
set title sprintf("Every run of the worst case, n = %d", n)
set xrange [0.5:2.5]
set xtics ("szokereso" 1, "C reference" 2)
set xlabel ""
set yrange [0:*]
# Each run a point, spread sideways by its number so that equal times show.
plot runs using (1 + 0.3 * ((int($1) % 7) / 6.0 - 0.5)):2 with points pt 7 lc 1 notitle, \
     runs using (2 + 0.3 * ((int($1) % 7) / 6.0 - 0.5)):3 with points pt 7 lc 2 notitle
unset multiplot
