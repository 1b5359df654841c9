// Placeholder translation unit until the shell sources land.
namespace App { int placeholder() { return 0; } }
