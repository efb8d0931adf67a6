// The resources library is the embedded files themselves; this unit only gives the
// library a body when a folder is still empty.
namespace korvalis {
int ResourcesLinked = 1;
}
