// Placeholder translation unit until the document sources land.
namespace Document { int placeholder() { return 0; } }
