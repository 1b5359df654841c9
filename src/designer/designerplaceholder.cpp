// Placeholder translation unit until the designer sources land.
namespace Designer { int placeholder() { return 0; } }
