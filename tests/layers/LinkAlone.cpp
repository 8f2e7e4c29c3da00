// Linked with one layer of the program and every object of it; it only has to link.
int main()
{
    return 0;
}
