// The link check's program: the library under check is linked whole beside this empty start.
int main()
{
    return 0;
}
