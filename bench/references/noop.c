/* The cost of starting any process: a static C program that does nothing. */
int main(void)
{
    return 0;
}
