// Placeholder translation unit until the element sources land.
namespace Elements { int placeholder() { return 0; } }
