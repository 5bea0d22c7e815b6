# Wall time against text size: the typical text (word absent) and the
# adversarial input, for the program, the C reference and grep -qF.
# Set on the command line: typical, adversarial (data files) and out (PNG).
set terminal pngcairo size 1200,500 font ",11"
set output out
set multiplot layout 1,2
set key top left
set grid
set logscale y
set logscale x 2
set format x "%.0b %BB"
set ylabel "median wall time (s)"

set title "Typical text, word absent"
set xtics 4
set xlabel "text size"
plot typical using 1:2 with linespoints title "szokereso", \
     typical using 1:3 with linespoints title "C reference", \
     typical using 1:4 with linespoints title "grep -qF"

set xtics 2
set title "Adversarial: n 'a's, word of n/2 - 1 'a's and a 'b'"
set xlabel "text size n"
plot adversarial using 1:2 with linespoints title "szokereso", \
     adversarial using 1:3 with linespoints title "C reference", \
     adversarial using 1:4 with linespoints title "grep -qF"
unset multiplot
