namespace zev
{
struct Forwarded;
namespace
{
// Each file's own: an anonymous namespace.
struct UpgradeValue
{
    int value = 0;
};
} // namespace

void Use()
{
    struct Kept // local to a function body
    {
    };
}
} // namespace zev
