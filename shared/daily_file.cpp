// Lands with its issue.
