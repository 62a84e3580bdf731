// The package's translation unit of last resort: the library needs at least one.
namespace Scrivano {
int packageVersion() { return 1; }
}
