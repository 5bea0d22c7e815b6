// A pupil's loop that never ends: the count is volatile, so no optimiser
// takes the loop for a finite one.
int main()
{
    volatile unsigned long n = 0;
    for (;;) {
        n = n + 1;
    }
}
